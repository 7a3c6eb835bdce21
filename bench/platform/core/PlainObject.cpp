/*
 * Supplies objects whose virtual methods are empty, hiding their concrete type from the calling
 * code.
 */
#include "PlainObject.h"

namespace {

struct EmptyPlainObject final : PlainObject {
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
};

}  // namespace

std::unique_ptr<PlainObject> MakePlainObject() {
    return std::make_unique<EmptyPlainObject>();
}
