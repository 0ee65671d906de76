// Size casts whose width is a replication, a cast, a typed pattern of a packed struct,
// an unbased literal or a constant function call; typed patterns with a replication;
// and a typed pattern as an assignment target.
module crt_top;
  typedef struct packed { logic [3:0] hi, lo; } pair_t;
  typedef int four_t [4];
  function automatic int width_of(int n);
    return n * 2;
  endfunction
  logic [63:0] wide = 64'h0123_4567_89ab_cdef;
  logic [3:0] p, q;
  four_t arr;
  pair_t pr;
  initial begin
    $display("%h", {2{4'd2}}'(wide));
    $display("%h", int'(6)'(wide));
    $display("%h", pair_t'{4'd0, 4'd9}'(wide));
    $display("%h", pair_t'{2{4'h1}}'(wide));
    $display("%h", '1'(wide));
    $display("%h", width_of(3)'(wide));
    arr = four_t'{4{7}};
    pr = pair_t'{2{4'h5}};
    pair_t'{p, q} = 8'h3c;
    $display("%0d %h %h %h", arr[2], pr, p, q);
  end
endmodule
