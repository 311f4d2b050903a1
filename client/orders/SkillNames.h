#pragma once

#include <QString>

#include "client/model/ClubRecords.h"

// The coaching skills by code 1..9.
QString SkillName(Integer code);
// The code of the skill named exactly `name` (case-sensitive), 0 when none is.
Integer SkillCode(const QString& name);
