/*
 * Builds the Weekly News screen: a list of the week's news items, a read-only fixed-pitch text
 * area, and a "Reading...." marker. The list is rebuilt at load and on every newsLoaded signal;
 * each row holds the title and, in a hidden column, the file name. Clicking or activating a row
 * reads that name from the Weekly folder under the program path and shows the lines, or warns when
 * the file cannot be read.
 */
#include "client/reports/forms/News.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

News& News::instance() {
    return platform::formInstance<News>();
}

void News::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Weekly News")));
    sizeTwips(this, 11880, 9990);
    Background = AddBackground(*this);
    lvwNewsFiles = new QTreeWidget(this);
    lvwNewsFiles->setObjectName(QStringLiteral("lvwNewsFiles"));
    lvwNewsFiles->setRootIsDecorated(false);
    placeTwips(lvwNewsFiles, 1920, 240, 7395, 3660);
    BtnReturnToMain = new QPushButton(QStringLiteral("Main Menu"), this);
    BtnReturnToMain->setObjectName(QStringLiteral("BtnReturnToMain"));
    placeTwips(BtnReturnToMain, 9960, 240, 1815, 855);
    NewsText = new QPlainTextEdit(this);
    NewsText->setObjectName(QStringLiteral("NewsText"));
    NewsText->setReadOnly(true);
    // With no wrapping, a fixed-pitch font and both scroll bars, the file's columns line up as
    // written.
    NewsText->setLineWrapMode(QPlainTextEdit::NoWrap);
    NewsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NewsText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NewsText->setFont(screenFont(QStringLiteral("Courier New"), 9));
    placeTwips(NewsText, 120, 4080, 11655, 5775);
    txtReading = new QLineEdit(QStringLiteral("Reading...."), this);
    txtReading->setObjectName(QStringLiteral("txtReading"));
    txtReading->setReadOnly(true);
    txtReading->setFont(screenFont(QStringLiteral("Arial"), 14.25, true));
    // The marker sits over the text area and stays hidden except while a file is being read.
    placeTwips(txtReading, 5040, 5400, 1935, 435);
    txtReading->hide();

    connect(lvwNewsFiles, &QTreeWidget::itemClicked, this, &News::lvwNewsFiles_ItemClick);
    // Activation, such as Enter on a row, takes the same path as a click.
    connect(lvwNewsFiles, &QTreeWidget::itemActivated, this, &News::lvwNewsFiles_ItemClick);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &News::BtnReturnToMain_Click);
    connect(&clientModel(), &ClientModel::newsLoaded, this, &News::LoadWeeklyNewsList);
    LoadWeeklyNewsList();
    FollowBackground(*this, Background, kNewsBackground);
}

void News::LoadWeeklyNewsList() {
    QTreeWidget& list = *lvwNewsFiles;
    // Clearing first keeps repeated newsLoaded signals from adding duplicate rows.
    list.clear();
    list.setColumnCount(2);
    list.setHeaderLabels({QStringLiteral("Weekly News Item"), QString()});
    // 7050 twips at 15 twips per pixel gives a first column 470 pixels wide.
    list.setColumnWidth(0, 7050 / 15);
    list.setColumnHidden(1, true);
    for (const NewsItem& news : weeklyData().News) {
        auto* item = new QTreeWidgetItem(&list);
        item->setText(0, news.Title);
        item->setText(1, news.FileName);
    }
}

void News::lvwNewsFiles_ItemClick(QTreeWidgetItem* item) {
    if (!item) {
        return;
    }
    // The text is cleared before reading, so a failed read leaves it empty; raise and repaint draw
    // the marker on top of the text area before the read starts.
    NewsText->clear();
    txtReading->show();
    txtReading->raise();
    repaint();
    // Only a file of the weekly folder is read, whatever the row holds.
    const QString name = platform::baseName(item->text(1));
    std::optional<QStringList> lines;
    // An empty name, "." or ".." is never read, which leaves lines empty and leads to the warning.
    if (!name.isEmpty() && name != u"." && name != u"..") {
        lines = platform::readLines(platform::programPath(QStringLiteral("Weekly/") + name));
    }
    if (lines) {
        QString text;
        for (const QString& line : *lines) {
            // Each line gets its own break, so the shown text ends with one break after the last
            // line.
            text += line + u'\n';
        }
        NewsText->setPlainText(text);
    }
    txtReading->hide();
    // The marker is hidden before the warning appears; an empty name shows as a blank in the
    // message.
    if (!lines) {
        platform::messageBox(
            QStringLiteral("The news file %1 could not be read: it is no longer in the folder "
                           "Weekly, or it cannot be opened.")
                .arg(name),
            platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("News file not shown"),
            this);
    }
}

void News::BtnReturnToMain_Click() {
    ShowMainMenu();
    hide();
}
