/*
 * Builds the fixed-size load window: a logo, a version line and a bold status line. The logo
 * starts as the built-in picture in the logo rectangle, is moved and resized for the Marlin
 * layout, and is replaced by the game's own logo when that one is not null. Once built, the window
 * follows the client model's status changes and paints each one at once.
 */
#include "client/shell/forms/Welcome.h"

#include <QCoreApplication>
#include <QLabel>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/shell/forms/LogoPicture.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

using platform::twipsToPixels;

namespace {
const QRect kLogoPlace(20, 16, 440, 230);
}  // namespace

// Paints at the logo rectangle's size, the same size Form_Load asks the built-in logo for.
void PaintWelcomePicturesAhead() {
    PaintBuiltInLogoAhead(kLogoPlace.size());
}

Welcome& Welcome::instance() {
    return platform::formInstance<Welcome>();
}

bool UsesMarlinLayout(const QString& shortGameName) {
    // Ignores surrounding spaces and case, so " marlin " matches.
    return shortGameName.trimmed().toUpper() == u"MARLIN";
}

void Welcome::Form_Load() {
    // The welcome window reads the settings but keeps its fonts as designed.
    EnsureGameSettings();
    setWindowTitle(QStringLiteral("  Welcome to ") + gameSettings().GameName +
                   QStringLiteral(" !"));
    setFixedSize(480, 330);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(kLogoPlace);
    Image2->setScaledContents(true);
    Image2->setPixmap(BuiltInLogo(Image2->size()));

    Label2 = new QLabel(QStringLiteral("Orderform version 1.0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(20, 252, 440, 20);
    Label2->setAlignment(Qt::AlignCenter);

    Status = new QLabel(QStringLiteral("Loading.   Please wait"), this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(20, 282, 440, 28);
    Status->setAlignment(Qt::AlignCenter);
    QFont statusFont = Status->font();
    statusFont.setBold(true);
    Status->setFont(statusFont);

    if (UsesMarlinLayout(gameSettings().ShortGameName)) {
        Image2->setGeometry(twipsToPixels(8), Image2->y(), twipsToPixels(312), Image2->height());
    }
    const QPixmap logo = GameLogoFromFile();
    // A null pixmap keeps the built-in logo.
    if (!logo.isNull()) {
        Image2->setPixmap(logo);
    }
    connect(&clientModel(), &ClientModel::statusChanged, this, &Welcome::ShowStatus);
}

void Welcome::ShowStatus(const QString& text) {
    Status->setText(text);
    Status->repaint();
    // Lets the repaint and other pending events run while the load keeps the event loop busy.
    QCoreApplication::processEvents();
}
