// Two classes of the compilation unit naming each other through a forward typedef: the
// extends written last is refused, once.
typedef class b_t;
class a_t extends b_t;
  int a;
endclass
class b_t extends a_t;
  int b;
endclass
