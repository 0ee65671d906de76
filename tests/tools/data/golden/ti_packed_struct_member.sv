// A packed struct may hold no unpacked member; the member is reported where it is
// declared when the struct is first typed (here for the member access).
module m;
  typedef struct packed {
    logic [3:0] a;
    string s;
  } t;
  t v;
  initial v.a = 4'd1;
endmodule
