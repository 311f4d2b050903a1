#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Every form is one instance, created on first use; the exit routine closes them all.
namespace platform {

class FormRegistry {
public:
    static void add(QWidget* form);
    // The form is no longer one of the program's forms (it is being released).
    static void remove(QWidget* form);
    // The forms that exist now, in the order they were created.
    static QList<QWidget*> forms();
    // Closes and deletes every form but `last`, then `last`; the next use creates them anew.
    static void unloadAll(QWidget* last = nullptr);
};

template <typename F>
QPointer<F>& formSlot() {
    static QPointer<F> form;
    return form;
}

// The one instance of form F. Creating it runs its load step (F::Form_Load).
template <typename F>
F& formInstance() {
    QPointer<F>& form = formSlot<F>();
    if (!form) {
        form = new F;
        form->setObjectName(F::staticMetaObject.className());
        FormRegistry::add(form);
        form->Form_Load();
    }
    return *form;
}

// Unloads an instance of form F and releases it: it is hidden now and deleted once control is
// back in the event loop (its own handler may be running), and the next use of F creates a fresh
// one with its load step. An instance that is no longer F's one is only unloaded.
template <typename F>
void releaseForm(F* which) {
    QPointer<F>& form = formSlot<F>();
    if (form == which) {
        form.clear();
    }
    FormRegistry::remove(which);
    which->hide();
    which->deleteLater();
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
