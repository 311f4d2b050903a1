/*
 * Gives the game's tactic names in number order, so a fixture's tactic number indexes this list,
 * number 0 meaning no specific tactic.
 */
#include "client/model/TacticList.h"

const QStringList& TacticNames() {
    // Built once, on the first call, as a function-local static, so every caller shares one list;
    // Snappy and Revolver say in their text which shirt number each needs filled.
    static const QStringList names = {
        QStringLiteral("No Specific Tactic Employed"),
        QStringLiteral("Pressure"),
        QStringLiteral("Blanket"),
        QStringLiteral("Offside"),
        QStringLiteral("Bite Back"),
        QStringLiteral("Stop Cross"),
        QStringLiteral("Diamond"),
        QStringLiteral("The Wall"),
        QStringLiteral("Snappy (Fill Snappy Shirt Number)"),
        QStringLiteral("Revolver (Fill Revolver Shirt Number)"),
        QStringLiteral("Pass It"),
        QStringLiteral("Waiting Game"),
        QStringLiteral("Standard"),
        QStringLiteral("Centre Stage"),
        QStringLiteral("Tram Lines"),
        QStringLiteral("Route One"),
        QStringLiteral("Rainy Day"),
        QStringLiteral("Support"),
        QStringLiteral("Pot Shot"),
        QStringLiteral("Chameleon"),
        QStringLiteral("Flanker"),
        QStringLiteral("Trickery"),
        QStringLiteral("Sardines"),
    };
    return names;
}
