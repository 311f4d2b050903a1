#include "client/reports/forms/News.h"

#include <QLabel>
#include <QTreeWidget>
#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

News& News::instance() {
    return platform::formInstance<News>();
}

void News::Form_Load() {
    RunFormLoadStep(*this);
    Background = AddBackground(*this);
    lvwNewsFiles = new QTreeWidget(this);
    lvwNewsFiles->setObjectName(QStringLiteral("lvwNewsFiles"));
    lvwNewsFiles->setRootIsDecorated(false);
    lvwNewsFiles->setGeometry(8, 8, 480, 400);

    connect(&clientModel(), &ClientModel::newsLoaded, this, &News::LoadWeeklyNewsList);
    LoadWeeklyNewsList();
    FollowBackground(*this, Background, kNewsBackground);
}

void News::LoadWeeklyNewsList() {
    QTreeWidget& list = *lvwNewsFiles;
    list.clear();
    list.setColumnCount(2);
    list.setHeaderLabels({QStringLiteral("Weekly News Item"), QString()});
    list.setColumnWidth(0, 7050 / 15);
    list.setColumnHidden(1, true);
    for (const NewsItem& news : weeklyData().News) {
        auto* item = new QTreeWidgetItem(&list);
        item->setText(0, news.Title);
        item->setText(1, news.FileName);
    }
}
