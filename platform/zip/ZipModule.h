#pragma once

#include <zip.h>

// The unzip layer reads archives through a module of its own, loaded when the first archive is
// opened: the zip library and the compression and crypto libraries it brings along would otherwise
// be loaded and relocated at every start of the client, which opens an archive only when a week
// is imported.
namespace platform::zip {

// The zip library's functions the unzip layer calls, as the module hands them over.
struct ZipFunctions {
    decltype(&::zip_open) open;
    decltype(&::zip_discard) discard;
    decltype(&::zip_get_num_entries) entryCount;
    decltype(&::zip_get_name) name;
    decltype(&::zip_file_get_external_attributes) externalAttributes;
    decltype(&::zip_stat_index) stat;
    decltype(&::zip_fopen_index) openEntry;
    decltype(&::zip_fread) read;
    decltype(&::zip_fclose) closeEntry;
    decltype(&::zip_strerror) archiveError;
    decltype(&::zip_file_strerror) entryError;
    decltype(&::zip_error_init_with_code) errorInit;
    decltype(&::zip_error_strerror) errorText;
    decltype(&::zip_error_fini) errorFini;
};

// The module exports, under this name, a function returning its table.
using FunctionsGetter = const ZipFunctions* (*)();
inline constexpr char kFunctionsSymbol[] = "valmora_zip_functions";

}  // namespace platform::zip
