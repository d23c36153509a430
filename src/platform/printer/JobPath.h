#pragma once
#include <string>

namespace lyra {

// A destination with "{name}" in it (~/prints/{name}.pdf) gives each poem a
// file of its own: every "{name}" becomes the job's title, the poem's name.
// A slash in the name becomes "_", so that a name never leads elsewhere.
std::string withPoemName(const std::string& destination, const std::string& name);

}  // namespace lyra
