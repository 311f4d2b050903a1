#pragma once

#include <QString>

// The key by which a club's name is recognised where it is not spelt as the club codes file
// spells it (an orderform's "Club Name:" typed or edited by hand, a weekly file or a match report
// that writes the name in capitals): a name given in capitals (a letter that is two in capitals,
// as "ß" and "ẞ" are "SS", included; "İ" is "I"), with a blank doubled, a tab for a blank or with
// blanks around it, or with its accents typed as letters of their own or as marks after a letter,
// still reads as that club's, so letter case, whitespace at the ends, runs of any white space
// inside and the way an accent is written do not count. A key is its own key.
QString ClubNameKey(const QString& name);
