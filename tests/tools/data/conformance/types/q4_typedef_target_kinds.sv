// Typedefs of every target kind: unpacked and mixed dimensions after the name, forward
// declarations of each kind resolved later, a type parameter, a virtual interface with a
// modport, a class specialisation, a type reference, an enum over an earlier typedef, and a
// name redefined in a nested block.
interface q4_ttk_ifc;
  logic v;
  modport mp (input v);
endinterface
module q4_ttk_top #(parameter type T = logic [3:0]);
  typedef enum e_t;
  typedef struct s_t;
  typedef union u_t;
  typedef class c_t;
  typedef interface class ic_t;
  typedef int arr_t [3][4];
  typedef logic [1:0] mix_t [2][];
  typedef T t_alias_t;
  typedef T pair_of_t [2];
  typedef virtual q4_ttk_ifc.mp vif_t;
  typedef virtual interface q4_ttk_ifc vif2_t;
  typedef logic [2:0] base_t;
  typedef enum base_t { A, B = 3'd5, C } e_t;
  typedef struct { e_t e; arr_t a; } s_t;
  typedef union packed { base_t b; logic [2:0] l; } u_t;
  interface class ic_t;
    pure virtual function int get();
  endclass
  class c_t implements ic_t;
    virtual function int get();
      return 1;
    endfunction
  endclass
  class box #(int W = 1);
    logic [W-1:0] d;
  endclass
  typedef box #(8) box8_t;
  typedef box #(.W(2)) box2_t;
  typedef type(A) e_alias_t;
  s_t s;
  u_t u;
  c_t c;
  box8_t b8;
  pair_of_t p;
  vif_t vi;
  e_alias_t ea;
  mix_t m;
  initial begin : blk
    typedef byte e_t;
    e_t local_e = 8'd3;
    s.e = C;
    u.b = 3'd1;
    ea = B;
    p[1] = t_alias_t'(local_e);
  end
endmodule
