// The working data model and its file image.
#pragma once

namespace kt {

struct Model {
};

}  // namespace kt
