/*
 * Forms are held as guarded pointers, so one deleted elsewhere drops out of forms() instead of
 * dangling.
 */
#include "platform/gui/FormRegistry.h"

namespace platform {
namespace {
QList<QPointer<QWidget>>& registry() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}
}  // namespace

void FormRegistry::add(QWidget* form) {
    registry().append(form);
}

void FormRegistry::remove(QWidget* form) {
    registry().removeAll(form);
}

QList<QWidget*> FormRegistry::forms() {
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& form : registry()) {
        if (form) {
            alive.append(form);
        }
    }
    return alive;
}

void FormRegistry::unloadAll(QWidget* last) {
    const QList<QWidget*> all = forms();
    // The list is emptied before deleting, so forms created later start a new list.
    registry().clear();
    for (QWidget* form : all) {
        if (form != last) {
            form->hide();
            delete form;
        }
    }
    // `last` is deleted only when it is still a live registered form.
    if (last && all.contains(last)) {
        last->hide();
        delete last;
    }
}

}  // namespace platform
