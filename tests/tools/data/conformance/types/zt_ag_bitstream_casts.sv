// Bit-stream casts between packed vectors, unpacked structs, unpacked arrays and dynamic
// arrays of the same total size.
module zt_ag_bitstream_casts;
  typedef struct { logic [7:0] hdr; logic [15:0] len; logic [7:0] crc; } pkt_t;
  typedef logic [31:0] flat_t;
  typedef byte bytes_t [4];
  typedef logic [7:0] lbytes_t [4];
  typedef bit [3:0] nib_t [];
  pkt_t p = '{8'h01, 16'h0203, 8'h04};
  flat_t f;
  bytes_t b;
  lbytes_t lb;
  nib_t n;
  initial begin
    f = flat_t'(p);
    p = pkt_t'(f);
    b = bytes_t'(f);
    lb = lbytes_t'(p);
    p = pkt_t'(lb);
    n = nib_t'(f);
    f = flat_t'(n);
    f = 32'(p.hdr);
  end
endmodule
