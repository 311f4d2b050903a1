#pragma once

#include <QWidget>

class QTreeWidget;

// The results window: one report list that the coaching history and the skill comparison each
// fill with columns of their own. It opens beside the squad screen; closing it closes only it.
class CoachScr : public QWidget {
    Q_OBJECT
public:
    static CoachScr& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Replaces the list's columns and rows: `widths` in twips, each row one cell per column.
    void SetTable(const QStringList& headings, const QList<int>& widths,
                  const QList<QStringList>& rows);
    // Shows the window with the filler's caption.
    void ShowResult(const QString& caption);

private:
    QTreeWidget* lvwCoachRes = nullptr;
};
