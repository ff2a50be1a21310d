// Arbitrary bytes loaded as a service file, through the whole load: the
// pre-check, the counts, the item checks against a small data root, the
// slide file checks, the settings block, and the error paths with their
// resets. No list may grow past 100 items, and whatever loads whole must load
// the same again after it is saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "service/Service.h"
#include "service/ServiceFile.h"
#include "service/ServiceLoad.h"
#include "support/QuietPlatform.h"

namespace {

using lumora::Program;
using lumora::quiet::QuietPlatform;

constexpr const char* kFuzzFile = "c:\\church\\service\\fuzz.srv";
constexpr const char* kAgainFile = "c:\\church\\service\\again.srv";

// Files a service may name: slides with and without codes, a line whose fonts
// "cannot be set", a web page, pictures.
QuietPlatform* environment = nullptr;

QuietPlatform& Environment() {
  if (environment) return *environment;
  environment = new QuietPlatform(/*inMemory=*/true);
  QuietPlatform& e = *environment;
  e.Write("c:\\church\\service\\keep", "");
  e.Write("c:\\church\\songs\\a.txt", "Amazing grace\r\nHow sweet<arial><24><B ><255>\r\n");
  e.Write("c:\\church\\songs\\b.txt", "Bad<nofont>\r\n");
  e.Write("c:\\church\\songs\\c.txt", "Picture <BMPON>>x.bmp>\r\n<WAV<c:\\church\\s.wav>\r\n");
  e.Write("c:\\church\\songs\\d.htm", "<html></html>");
  e.Write("c:\\church\\prayer\\p.txt", "");
  e.Write("c:\\church\\backgrnd\\res1024\\x.bmp", "BM");
  std::atexit([] { delete environment; });  // removes the temporary directory
  return e;
}

void Prepare(QuietPlatform& env, Program& program) { env.Prepare(program); }

bool LoadFile(Program& program, const char* path) {
  bool loaded = lumora::LoadServiceFile(program, path);
  for (int i = 1; i <= lumora::kCategoryCount; ++i) {
    if (program.category(i).items.size() > static_cast<size_t>(lumora::kMaxServiceItems))
      __builtin_trap();
  }
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietPlatform& env = Environment();
  env.drives.WriteFileAtomic(kFuzzFile,
                             std::string_view(reinterpret_cast<const char*>(data), size));
  Program first(env.platform);
  Prepare(env, first);
  if (!LoadFile(first, kFuzzFile)) return 0;

  const std::vector<std::string> saved = lumora::ServiceFileLines(first);
  if (!lumora::WriteServiceFile(env.drives, kAgainFile, first)) return 0;
  Program second(env.platform);
  Prepare(env, second);
  if (!LoadFile(second, kAgainFile) || lumora::ServiceFileLines(second) != saved) __builtin_trap();
  return 0;
}
