// Assignment patterns keyed by constant expressions and by types, 'string' among them.
module pke_top;
  typedef struct { int i; string s; byte b; } rec_t;
  localparam int BASE = 1;
  int arr [4];
  rec_t rec;
  initial begin
    arr = '{BASE + 1: 7, BASE * 3: 9, 0: 1, default: 0};
    rec = '{string: "name", int: 3, default: 0};
    $display("%p %p", arr, rec);
  end
endmodule
