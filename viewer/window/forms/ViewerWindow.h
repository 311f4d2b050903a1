#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

#include "viewer/window/forms/BusyGuard.h"

class ReadProgress;

// What the viewer's screens ask of the window they stand in: its status rows, its one long job
// at a time, the club and player boxes, and the ways from one screen to another. The window
// (`Main`) makes the screens; the screens know it only through this, so that no screen's file
// includes the window's.
class ViewerWindow : public QWidget {
public:
    // The load step, run again after a statistics pack has been imported.
    virtual void Form_Load() = 0;

    virtual void SetStatusBusy(const QString& text) = 0;
    virtual void SetStatus(const QString& text) = 0;
    virtual void SetStatus2Busy(const QString& text) = 0;
    virtual void SetStatus2(const QString& text) = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual ReadProgress StartProgress() = 0;
    virtual ReadProgress StartProgress2() = 0;

    virtual void HideAllViews() = 0;
    virtual void showClubsTab() = 0;

    virtual QString clubName() const = 0;
    virtual void setClubText(const QString& clubName) = 0;
    virtual void showClubDetails(const std::array<QString, 4>& details) = 0;
    virtual QString playerName() const = 0;
    virtual QList<QWidget*> freeDuringPlayerRun() const = 0;

    virtual void ShowClubResults() = 0;
    virtual void ShowGame(int32_t matchCode) = 0;
    virtual void offerBack() = 0;
    // The league table screen on a league and week, in front of the others.
    virtual void showLeagueTable(const QString& league, const QDate& week) = 0;
    // The club results' lists in front again, as they were.
    virtual void showResultsLists() = 0;

    // True while a long job runs: the window's other commands are disabled meanwhile.
    bool Busy() const { return busy_.busy(); }
    BusyGuard& busyGuard() { return busy_; }

protected:
    ViewerWindow() = default;
    ~ViewerWindow() override = default;

    BusyGuard busy_{*this};
};
