// Placeholder so the library is never empty.
namespace foundation_detail { int anchor = 0; }
