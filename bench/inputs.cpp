/*
 * Writes the input files of the jobs into the caller's directory. A hex file begins as a binary
 * file of the same random bytes, which objcopy converts, so both end up there. The fuse file is
 * put together as text.
 */
#include "bench/inputs.h"

#include <QProcess>

#include "bench/table.h"
#include "platform/text.h"
#include "tests/support/scratch.h"

namespace korvane::bench {

void Objcopy(const std::string& from_format, const Path& from, const std::string& to_format,
             const Path& to) {
  const QStringList arguments = {"-I",         from_format.c_str(), "-O", to_format.c_str(),
                                 from.c_str(), to.c_str()};
  // execute() waits for the end of the process, and returns a negative number if it can't start or
  // crashes, so this covers more than objcopy's own errors.
  Require(QProcess::execute("objcopy", arguments) == 0, "objcopy failed");
}

Path MakeBinaryFile(const Path& directory, std::size_t size) {
  Path path = directory / Format("%d.bin", size);
  test::WriteFile(path, test::ToText(test::RandomBytes(size)));
  return path;
}

Path MakeHexFile(const Path& directory, std::size_t size, const std::string& format) {
  Path path = directory / Format("%d.%s", size, format);
  Objcopy("binary", MakeBinaryFile(directory, size), format, path);
  return path;
}

Path MakeJedecFile(const Path& directory, std::size_t fuses) {
  constexpr std::size_t kFusesALine = 44;
  const test::Bytes noise = test::RandomBytes(fuses);
  std::string text = Format("\x02Random fuses*\nQF%d", fuses);
  for (std::size_t fuse = 0; fuse < fuses; ++fuse) {
    // The asterisk ends the field before. 5892 fuses give lines from L00000, L00044 and so on to
    // L05852, which holds the last 40.
    if (fuse % kFusesALine == 0) text += Format("*\nL%05d ", fuse);
    text += static_cast<char>('0' + noise[fuse] % 2);
  }
  Path path = directory / "fuses.jed";
  test::WriteFile(path, text + "*\n");
  return path;
}

}  // namespace korvane::bench
