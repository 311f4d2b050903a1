#pragma once

#include <QWidget>

class QComboBox;

class SearchResults : public QWidget {
    Q_OBJECT
public:
    static SearchResults& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
};
