/*
 * Builds a layered portrait out of labels and fills it. `create` puts a hidden square label on the
 * screen and seven hidden children inside it, all the same size and all at its corner. `draw`
 * gives the parent the back layer, with its shirt recoloured, and gives child i the picture of
 * layer i + 1. `create` must run before `draw`, because `draw` uses the labels through their
 * pointers.
 */
#include "client/squad/forms/PortraitBox.h"

#include <QLabel>

#include "client/matchorders/forms/PitchPictures.h"
#include "client/squad/forms/PortraitPictures.h"
#include "platform/Twips.h"

void PortraitBox::create(QWidget& screen, int left, int top) {
    const int side = platform::twipsToPixels(1500);
    PortPic = new QLabel(&screen);
    PortPic->setObjectName(QStringLiteral("PortPic"));
    PortPic->setGeometry(left, top, side, side);
    PortPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PortPic->setTextFormat(Qt::PlainText);
    for (std::size_t i = 0; i < Portrait.size(); ++i) {
        Portrait[i] = new QLabel(PortPic);
        Portrait[i]->setObjectName(QStringLiteral("Portrait_") + QString::number(i + 1));
        Portrait[i]->setGeometry(0, 0, side, side);
        Portrait[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Portrait[i]->setTextFormat(Qt::PlainText);
        // Clicks pass through the stacked layers to the label beneath them.
        Portrait[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Portrait[i]->hide();
    }
    PortPic->hide();
}

void PortraitBox::draw(const PortraitLayers& layers, Long kitColour) {
    QImage back = PortraitPartPicture(layers.picture[0]).toImage();
    // An unknown part number gives a null picture, and this check keeps the recolouring off an
    // empty image.
    if (!back.isNull()) {
        ReplacePictureColour(back, kPortraitShirtPlaceholder, kitColour);
    }
    PortPic->setPixmap(QPixmap::fromImage(back));
    for (std::size_t i = 0; i < Portrait.size(); ++i) {
        QLabel* layer = Portrait[i];
        // The layers are indexed from 0, so the seven children use entries 1 to 7 and entry 0
        // stays the back.
        layer->setPixmap(PortraitPartPicture(layers.picture[i + 1]));
        layer->setVisible(layers.shown[i + 1]);
    }
    PortPic->show();
}
