/*
 * Lends each object a counter that is raised when the object dies, which is how weak handles
 * notice.
 */
#include "engine/core/Object.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {
namespace {

struct CounterPool {
    // A deque keeps its elements in place as it grows, so the pointers handed out stay valid.
    std::deque<uint64_t> counters;
    std::vector<uint64_t*> spare;
};

CounterPool& Pool() {
    static CounterPool pool;
    return pool;
}

}  // namespace

Object::Object() {
    CounterPool& pool = Pool();
    if (pool.spare.empty()) {
        generation_ = &pool.counters.emplace_back();
    } else {
        // Reused without a reset: a handle that noted 5 stays empty when the next object starts at
        // 6.
        generation_ = pool.spare.back();
        pool.spare.pop_back();
    }
}

Object::~Object() {
    ++*generation_;
    Pool().spare.push_back(generation_);
}

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error(std::string("empty handle used: ") + refType.name());
}

}  // namespace eng
