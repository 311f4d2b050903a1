#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Every form is one instance, created on first use; the exit routine closes them all.
namespace platform {

class FormRegistry {
public:
    static void add(QWidget* form);
    // The forms that exist now, in the order they were created.
    static QList<QWidget*> forms();
    // Closes and deletes every form but `last`, then `last`; the next use creates them anew.
    static void unloadAll(QWidget* last = nullptr);
};

// The one instance of form F. Creating it runs its load step (F::Form_Load).
template <typename F>
F& formInstance() {
    static QPointer<F> form;
    if (!form) {
        form = new F;
        form->setObjectName(F::staticMetaObject.className());
        FormRegistry::add(form);
        form->Form_Load();
    }
    return *form;
}

// True when form F has been created and not unloaded since.
template <typename F>
bool formLoaded() {
    for (QWidget* w : FormRegistry::forms()) {
        if (qobject_cast<F*>(w)) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
