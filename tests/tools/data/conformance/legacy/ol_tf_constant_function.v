module ol_tf_constfn;
  parameter DEPTH = 20;
  function integer log2up;
    input integer value;
    integer v;
    begin
      v = value - 1;
      for (log2up = 0; v > 0; log2up = log2up + 1) v = v >> 1;
    end
  endfunction
  localparam AW = log2up(DEPTH);
  reg [AW-1:0] addr;
  reg [log2up(256)-1:0] byte_addr;
  wire [log2up(DEPTH)*2-1:0] wide;
  initial begin
    if (AW !== 5) $display("FAILED constant function in a width");
    addr = {AW{1'b1}};
    if (addr !== 31) $display("FAILED width from a constant function");
    byte_addr = 8'hFF;
    if (byte_addr + 1 !== 256) $display("FAILED eight-bit address");
    $display("PASSED");
  end
endmodule
