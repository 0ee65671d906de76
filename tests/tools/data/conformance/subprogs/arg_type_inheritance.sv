// Formals without a type taking the previous formal's type, or logic after a direction, and
// formals with a packed dimension only.
module sp_arg_inherit;
  function automatic int pick(input int a, b, output c, input [3:0] d, e, ref int f);
    c = a[0] ^ b[0];
    f = d + e;
    return a > b ? a : b;
  endfunction
  task automatic split(input byte hi, lo, output logic [15:0] word, inout var int count);
    word = {hi, lo};
    count++;
  endtask
  logic c;
  logic [15:0] w;
  int f, cnt, r;
  initial begin
    r = pick(3, 4, c, 4'd2, 4'd5, f);
    split(8'h12, 8'h34, w, cnt);
  end
endmodule
