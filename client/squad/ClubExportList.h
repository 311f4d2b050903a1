#pragma once

#include <QAbstractListModel>

// The clubs of the week's club squads export as a list: one line per club section with the
// club's name, its Qt::UserRole data the section's number from 1. It follows the export as it
// is read again, so the scouting screen and the player action dialog share no copy of it.
class ClubExportList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ClubExportList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
