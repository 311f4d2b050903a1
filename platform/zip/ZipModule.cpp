// The module the unzip layer loads on first use (see ZipModule.h).
#include "platform/zip/ZipModule.h"

#include <type_traits>

namespace {

const platform::zip::ZipFunctions kFunctions{
    zip_open,
    zip_discard,
    zip_get_num_entries,
    zip_get_name,
    zip_file_get_external_attributes,
    zip_stat_index,
    zip_fopen_index,
    zip_fread,
    zip_fclose,
    zip_strerror,
    zip_file_strerror,
    zip_error_init_with_code,
    zip_error_strerror,
    zip_error_fini,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::zip::ZipFunctions*
valmora_zip_functions() {
    return &kFunctions;
}

static_assert(std::is_same_v<decltype(&valmora_zip_functions), platform::zip::FunctionsGetter>);
