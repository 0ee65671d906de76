// 'new' of a virtual class, directly and through a typedef; a cycle of typedefs is refused and ends.
virtual class vc; endclass
class cc; endclass
typedef vc vc_t;
module m;
  vc a = new;
  vc_t b = new;
  cc c = new;
  typedef tb;
  typedef tb ta;
  typedef ta tb;
  ta x = new;
endmodule
