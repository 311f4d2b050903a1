#pragma once

#include <QList>
#include <QWidget>

class ViewerWindow;
class QPushButton;
class TabControl;

// The statistics pack commands of the viewer's window, beside the boxes of its two tabs: the
// pack of the club in the club box ("Clubs" tab, offered while its results are shown), the pack
// of the player in the player box ("Players" tab, offered throughout), and the import of
// Pack.tvp ("Clubs" tab, offered once the load step has run). The view stands in its row of the
// "Clubs" tab with the club's commands; the player's command stands on the "Players" tab.
class PackCommands : public QWidget {
    Q_OBJECT
public:
    PackCommands(ViewerWindow& window, const TabControl& tab, QWidget* clubsPage,
                 QWidget* playersPage);

    void offerImport();
    void offerClubPack();
    void withdrawClubPack();
    // The commands a player records run leaves usable: the player pack reads what the run
    // reads and changes nothing of it.
    QList<QWidget*> freeDuringPlayerRun() const;

    // The statistics pack of the club in the club box, or of the player in the player box,
    // written into Pack.tvp after a question.
    void btnManager_Click();
    void btnPlyExport_Click();
    // Pack.tvp of the program folder added to the database after a question, then the load
    // step run again.
    void btnImport_Click();

private:
    // The run both pack exports share; `club` chooses the club pack.
    void ExportPack(const QString& name, bool club);

    ViewerWindow& window_;
    QPushButton* btnImport = nullptr;
    QPushButton* btnManager = nullptr;
    QPushButton* btnPlyExport = nullptr;
};
