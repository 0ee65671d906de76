// Forward typedefs of every kind (enum, struct, union, class, interface class, plain), typedefs
// of parameterised class specialisations and of a class's own typedef reached through '::'.
module zv_tfc_top;
  typedef enum e_t;
  typedef struct s_t;
  typedef union u_t;
  typedef class node_c;
  typedef interface class ifc_c;
  typedef later_t;
  typedef node_c #(8) node8_t;
  e_t e;
  s_t s;
  node8_t head;
  typedef enum {E0, E1} e_t;
  typedef struct { int v; } s_t;
  typedef union { int i; bit [31:0] b; } u_t;
  typedef logic [2:0] later_t;
  interface class ifc_c; endclass
  class node_c #(int W = 4) implements ifc_c;
    typedef logic [W-1:0] word_t;
    word_t data;
    node_c #(W) next;
  endclass
  typedef node_c#(16)::word_t w16_t;
  w16_t w;
  later_t l;
  initial begin
    head = new;
    head.data = 8'hff;
    s.v = $bits(w) + $bits(l) + $bits(node8_t::word_t);
    $display("%0d %0d", s.v, head.data);
  end
endmodule
