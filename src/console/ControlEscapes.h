#pragma once
// Text from outside the program (a settings line, a file name, an argument)
// quoted in a message for the terminal: a control character in it would be
// a command to the terminal (a new title, a cleared screen), and a NUL would
// end the message early. Every message that quotes such a value passes it
// through here.

#include <string>
#include <string_view>

namespace lyra {

// The text with every control character written as an escape: \0, \a, \b,
// \t, \n, \v, \f, \r, \e, or \xNN for the other C0 controls, DEL and the C1
// controls (U+0080 to U+009F, in UTF-8 or as a lone byte), and \xNN for any
// other byte that is not part of valid UTF-8. Everything else, letters of
// every script included, stays as it is.
std::string escapeControls(std::string_view text);

}  // namespace lyra
