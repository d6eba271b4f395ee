#pragma once
// Bounds the converters keep on the trees that outside databases make them
// build.

// Levels below the top that a converted tree may reach: no real database
// comes near it, a catalog holds it with room to spare, and the rows built
// from a deeper chain would be nested, and walked, as deep.
inline constexpr int converter_max_depth = 100;
