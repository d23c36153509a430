// lyradoc: compiles the instruction document's source into the binary
// document that the program's (I)nstruction command shows.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DocumentCompiler.h"

namespace {

constexpr const char* kUsage =
    "Usage: lyradoc [--after FILE] SOURCE OUTPUT\n"
    "Compiles a document source into a document file.\n"
    "  --after FILE  write the document after the bytes of FILE and end the\n"
    "                output with the trailer that locates the document\n";

// Binary mode hands the bytes over unchanged, as the content for --after needs; the parser deals
// with a CR in the source.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Writes beside the target and renames, so a failed run never leaves a
// half-written document behind.
bool writeFile(const std::string& path, const lyra::doc::Bytes& bytes) {
  std::string temporary = path + ".part";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  // Replaces an existing target. With the error_code, a failure comes back as the return value and
  // not as an exception.
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

// Exit status is 0 for success or --help, 1 when a file cannot be read or written or the source
// has a mistake, and 2 for wrong usage.
int main(int argc, char** argv) {
  lyra::doc::CompileOptions options;
  std::string afterPath;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // The option may stand before, between or after the two paths; when it is repeated, the last
    // FILE counts.
    if (std::strcmp(argv[i], "--after") == 0 && i + 1 < argc) {
      afterPath = argv[++i];
      continue;
    }
    paths.push_back(argv[i]);
  }
  if (paths.size() != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!afterPath.empty()) {
    std::string content;
    if (!readFile(afterPath, content)) {
      std::fprintf(stderr, "lyradoc: cannot read '%s'\n", afterPath.c_str());
      return 1;
    }
    // Set even when FILE holds no bytes, so the trailer is still asked for.
    options.afterContent = true;
    options.leadingContent.assign(content.begin(), content.end());
  }
  std::string source;
  if (!readFile(paths[0], source)) {
    std::fprintf(stderr, "lyradoc: cannot read '%s'\n", paths[0].c_str());
    return 1;
  }
  try {
    // The output is written only once the whole source has compiled, so a mistake in it leaves an
    // earlier output as it was.
    lyra::doc::Bytes document = lyra::doc::compileDocument(source, paths[0], options);
    if (!writeFile(paths[1], document)) {
      std::fprintf(stderr, "lyradoc: cannot write '%s'\n", paths[1].c_str());
      return 1;
    }
  } catch (const lyra::doc::SourceError& e) {
    // The text already begins with the file name and line, so no program name is put before it.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
