// Streaming of class fields into a byte queue and back, with slice sizes, arrays and a queue of the fields.
module ze_stream_fields;
  class pkt_c;
    bit [15:0] addr;
    bit [7:0] len;
    byte payload [];
    bit [3:0] flags;
    function void pack(ref byte unsigned bytes [$]);
      bytes = {>> byte {addr, len, payload, flags, 4'h0}};
    endfunction
    function void unpack(const ref byte unsigned bytes [$]);
      payload = new[bytes.size() - 4];
      {>> byte {addr, len, payload, flags}} = bytes;
    endfunction
    function bit [31:0] swapped();
      return {<< 8 {addr, len, len}};
    endfunction
  endclass
  pkt_c a = new, b = new;
  byte unsigned wire_bytes [$];
  initial begin
    a.payload = '{1, 2, 3};
    a.pack(wire_bytes);
    b.unpack(wire_bytes);
    $display("%h", a.swapped());
  end
endmodule
