// Typedefs built on typedefs adding packed and unpacked dimensions, and a bounded queue of a typedef.
module ty_typedef_layers;
  typedef logic [3:0] n_t;
  typedef n_t [1:0] b_t;
  typedef b_t w_t [2];
  typedef bit [7:0] byte_t;
  w_t w;
  byte_t q [$:7];
  initial begin
    w[1][0] = 4'h1;
    w[0][1][3] = 1'b1;
    q.push_back(1);
  end
endmodule
