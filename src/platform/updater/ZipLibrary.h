#pragma once
// libzip, opened when an update package is first unpacked instead of linked: a
// launch without an update never reads a package, and the library with what it
// brings was a good part of the time before main.

#include <zip.h>

namespace platform {

// The functions the package unpacker calls, with the types the library's header gives them.
struct ZipLibrary {
  decltype(&::zip_error_init) errorInit;
  decltype(&::zip_error_fini) errorFini;
  decltype(&::zip_source_buffer_create) sourceBufferCreate;
  decltype(&::zip_source_free) sourceFree;
  decltype(&::zip_open_from_source) openFromSource;
  decltype(&::zip_discard) discard;
  decltype(&::zip_get_num_entries) entryCount;
  decltype(&::zip_stat_init) statInit;
  decltype(&::zip_stat_index) statIndex;
  decltype(&::zip_file_get_external_attributes) externalAttributes;
  decltype(&::zip_fopen_index) openIndex;
  decltype(&::zip_fread) read;
  decltype(&::zip_fclose) close;
};

// The library, opened on the first call (concurrent first calls wait for it); nullptr, after one
// console line, when it cannot be.
const ZipLibrary* zipLibrary();

}  // namespace platform
