// Models are outside input: any bytes either read as a model, with its clips, or are refused with a reason; what
// reads builds a template without touching memory it does not own.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/model.h"
#include "engine/scene/template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto model = engine::Model::FromGlb(std::vector<uint8_t>(data, data + size), "fuzz", error, true);
    if (!model) {
        if (error.empty()) std::abort();
        return 0;
    }
    model->ToTemplate("Fuzz/fuzz");
    return 0;
}
