// Assignment patterns with defaults for packed structs and arrays, nested defaults for a
// two-dimensional array, type keys with a default, a table of structs in a localparam,
// element casts to a type parameter, and index keys with defaults in procedural code.
module zv_pdf_top #(parameter type T = int);
  typedef struct packed { logic [3:0] a; logic [3:0] b; } ps_t;
  typedef struct { int i; string s; real r; byte b; } mix_t;
  ps_t p1 = '{default: '0};
  ps_t p2 = '{a: 4'h1, default: 0};
  logic [3:0][7:0] pk = '{8'h1, 8'h2, 8'h3, 8'h4};
  int md [2][3] = '{default: '{default: 1}};
  mix_t mx = '{int: 0, string: "", default: 1};
  localparam ps_t TBL [2] = '{'{1, 2}, '{a: 3, b: 4}};
  T arr [2];
  int q [$];
  initial begin
    arr = (arr == '{1, 2}) ? arr : '{3, 4};
    arr = '{T'(5), T'(6)};
    void'(q.pop_front());
    pk = '{3: 8'hff, default: 8'h0};
    md[1] = '{0: 9, default: 8};
    $display("%p %p %h %p %p %p", p1, p2, pk, md, mx, TBL);
  end
endmodule
