/*
 * Returns the memo form from the form registry; loading it runs only the shared load step.
 */
#include "client/reports/MemoForm.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

MemoForm& MemoForm::instance() {
    return platform::formInstance<MemoForm>();
}

void MemoForm::Form_Load() {
    RunFormLoadStep(*this);
}
