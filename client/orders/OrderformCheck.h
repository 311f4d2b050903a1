#pragma once

// The completeness check of the week's team sheets, run by the orderform writer before it saves
// when the manager asked to be warned "On Save".
void CheckOrderforms();
