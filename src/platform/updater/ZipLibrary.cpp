/*
 * Opens libzip at run time and fills one table with the functions the unpacker calls. zipLibrary()
 * gives openLibraryTable() the names to try in order and takeAll(), and gets a table back only
 * when every function was found.
 */
#include "platform/updater/ZipLibrary.h"

#include "support/DynamicLibrary.h"

namespace platform {

using support::takeSymbol;

namespace {

// Stops at the first missing symbol. A field added to ZipLibrary needs its line here, or it stays
// null without an error.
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

}  // namespace

const ZipLibrary* zipLibrary() {
  // A failure is kept too: later calls return nullptr without trying again.
  static const ZipLibrary* const zip =
      support::openLibraryTable<ZipLibrary>({"libzip.so.4", "libzip.so"}, "updater", "zip", takeAll);
  return zip;
}

}  // namespace platform
