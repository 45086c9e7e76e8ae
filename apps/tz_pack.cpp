/*
 * Packs a content folder once and writes the result as a package, as a published resource version,
 * or as both. Warnings go to the error stream and do not stop the run. The exit code is 2 for a
 * bad command line and 1 for a failure while packing or writing.
 */
#include <CLI/CLI.hpp>

#include "base/process_state.h"
#include "launcher/screens/first_res.h"
#include "pack/output.h"

int main(int argc, char** argv) {
  std::string content, package, publish;
  CLI::App app("Packs a game's content folder for the client or for its resource server.",
               "tz-pack");
  app.add_option("CONTENT", content, "The folder with app.json, readonly/, scripts/ and bundles/")
      ->required();
  CLI::App* const outputs = app.add_option_group("Outputs")->require_option(1, 2);
  // CLI11 takes a returned text as the error and an empty one as approval. An empty folder name
  // has to be refused here, since below an empty string means that the option was not given.
  const CLI::Validator not_empty([](const std::string& dir) { return dir.empty() ? "empty" : ""; },
                                 "");
  outputs->add_option("--package", package, "Write the package that tz-client runs")
      ->type_name("DIR")
      ->check(not_empty);
  outputs->add_option("--publish", publish, "Write this resource version for a web server")
      ->type_name("DIR")
      ->check(not_empty);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }

  std::string said;  // what was written, which a later failure does not undo
  try {
    const base::ProcessScope scope;
    const pack::PackedContent packed =
        pack::PackedContent::Pack(content, &tz::CheckFirstResTemplate);
    for (const std::string& warning : packed.warnings) {
      std::cerr << "tz-pack: warning: " << warning << '\n';
    }
    if (!package.empty()) said = pack::WritePackage(packed, package).ToString();
    if (!publish.empty()) {
      said += (said.empty() ? "" : "; ") + pack::Publish(packed, publish).ToString();
    }
    std::cout << "tz-pack: " << said << '\n';
    return 0;
  } catch (const std::exception& error) {
    // If the package was written and publishing then threw, the package is still reported.
    if (!said.empty()) std::cout << "tz-pack: " << said << '\n';
    std::cerr << "tz-pack: " << error.what() << '\n';
    return 1;
  }
}
