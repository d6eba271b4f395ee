#pragma once
// Every window keeps its form (ui) to itself: other windows go through the
// calls it offers. The tests, which drive a window through its widgets,
// reach the form through FormAccess, which each window names as a friend
// and only the tests define (tests/support/form_access.h).
template <class Window>
struct FormAccess;
