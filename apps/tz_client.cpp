/*
 * Parses the command line, then runs a packed game until the application ends. Describe binds the
 * options to the fields of one Arguments object, which Run turns into engine and desktop options.
 * Run reads app.json early, since the default data folder is named by the identifier found there.
 * The exit code is 2 for a bad command line, 1 for an exception while running, and otherwise what
 * the application returned.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "base/error.h"
#include "desktop/desktop.h"
#include "engine/application.h"
#include "launcher/shell.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
  std::string package;
  std::string data;
  desktop::Desktop::Options desktop;
  bool fast = false;
  std::optional<int64_t> frames;
};

void Describe(CLI::App& app, Arguments& arguments) {
  app.add_option("--package", arguments.package, "The package that tz-pack wrote")
      ->type_name("DIR")
      ->required();
  app.add_option("--data", arguments.data, "The writable data folder (default: in XDG_DATA_HOME)")
      ->type_name("DIR");
  app.add_flag("--headless", arguments.desktop.headless, "Open no window and no sound device");
  app.add_flag("--fast", arguments.fast, "Run quickly and repeatably, on simulated clocks");
  app.add_option("--frames", arguments.frames, "Quit after this many frames")
      ->type_name("N")
      ->check(CLI::Range(int64_t{0}, INT64_MAX).description(""));
  app.add_option("--tap", arguments.desktop.taps,
                 "Press the interface object of this name whenever it shows")
      ->type_name("NAME")
      ->allow_extra_args(false);
  app.add_option("--screenshot", arguments.desktop.screenshot, "Save the last frame as a PNG")
      ->type_name("FILE");
}

fs::path DataHome() {
  const char* const data_home = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over, as if the variable were unset.
  if (data_home && fs::path(data_home).is_absolute()) return data_home;
  const char* const home = std::getenv("HOME");
  if (!home || !*home) base::Throw("HOME is not set; name a data folder with --data");
  return fs::path(home) / ".local/share";
}

// Absolute and without a closing slash, since other paths are made by appending to it.
std::string FolderPath(const fs::path& folder) {
  // Appending an empty part makes sure of a closing slash, which parent_path then strips: "/a/b"
  // and "/a/b/" both end as "/a/b". Without it, parent_path would drop the last folder of "/a/b".
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

int Run(const Arguments& arguments) {
  engine::Application::Options options;
  options.data_path = FolderPath(arguments.package);
  options.info = engine::AppInfo::Load(options.data_path + "/app.json");
  // DataHome runs only without --data, so a missing HOME does no harm when a folder is given.
  options.persistent_data_path = FolderPath(
      arguments.data.empty() ? DataHome() / options.info.identifier : fs::path(arguments.data));
  options.fast = arguments.fast;

  engine::Application application(std::move(options));
  const desktop::Desktop desktop(arguments.desktop);
  tz::LoadFirstScene();
  return application.Run(arguments.frames);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App app("Runs a packed game.", "tz-client");
  Describe(app, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; CLI11's various error
    // codes all become 2.
    return app.exit(error) == 0 ? 0 : 2;
  }

  try {
    return Run(arguments);
  } catch (const std::exception& error) {
    std::cerr << "tz-client: " << error.what() << '\n';
    return 1;
  }
}
