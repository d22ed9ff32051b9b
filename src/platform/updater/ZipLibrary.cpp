#include "platform/updater/ZipLibrary.h"

#include <string>

#include "support/Console.h"
#include "support/DynamicLibrary.h"

namespace platform {

using support::takeSymbol;

namespace {

bool takeAll(void* library, ZipLibrary& z) {
  return takeSymbol(library, "zip_error_init", z.errorInit) &&
         takeSymbol(library, "zip_error_fini", z.errorFini) &&
         takeSymbol(library, "zip_source_buffer_create", z.sourceBufferCreate) &&
         takeSymbol(library, "zip_source_free", z.sourceFree) &&
         takeSymbol(library, "zip_open_from_source", z.openFromSource) &&
         takeSymbol(library, "zip_discard", z.discard) &&
         takeSymbol(library, "zip_get_num_entries", z.entryCount) &&
         takeSymbol(library, "zip_stat_init", z.statInit) &&
         takeSymbol(library, "zip_stat_index", z.statIndex) &&
         takeSymbol(library, "zip_file_get_external_attributes", z.externalAttributes) &&
         takeSymbol(library, "zip_fopen_index", z.openIndex) && takeSymbol(library, "zip_fread", z.read) &&
         takeSymbol(library, "zip_fclose", z.close);
}

const ZipLibrary* openZip() {
  std::string why;
  void* library = support::openFirstLibrary({"libzip.so.4", "libzip.so"}, why);
  if (library == nullptr) {
    console::print("updater: no zip library: " + why);
    return nullptr;
  }
  static ZipLibrary zip;
  if (!takeAll(library, zip)) {
    console::print("updater: the zip library lacks a function");
    return nullptr;  // the library stays open: a second try would fail alike
  }
  return &zip;
}

}  // namespace

const ZipLibrary* zipLibrary() {
  static const ZipLibrary* const zip = openZip();
  return zip;
}

}  // namespace platform
