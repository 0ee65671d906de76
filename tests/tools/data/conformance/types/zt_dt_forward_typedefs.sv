// Forward typedefs of classes, structs, unions, enums and interface classes, completed
// later in the same scope, used in between through handles and declarations.
module zt_dt_forward_typedefs;
  typedef class node_c;
  typedef struct cell_s;
  typedef union word_u;
  typedef enum st_e;
  typedef interface class vis_ic;
  typedef node_c node_list_t [$];
  class holder_c;
    node_c head;
    node_list_t rest;
  endclass
  typedef struct { int a; int b; } cell_s;
  typedef union packed { logic [15:0] h; logic [1:0][7:0] b; } word_u;
  typedef enum logic [1:0] {S0, S1} st_e;
  interface class vis_ic;
    pure virtual function void visit(node_c n);
  endclass
  class node_c implements vis_ic;
    int v;
    virtual function void visit(node_c n); v += n.v; endfunction
  endclass
  cell_s c = '{1, 2};
  word_u w;
  st_e s = S1;
  holder_c h = new;
  initial begin
    h.head = new;
    h.rest.push_back(h.head);
    w.h = 16'(c.a + c.b);
    h.head.visit(h.rest[0]);
  end
endmodule
