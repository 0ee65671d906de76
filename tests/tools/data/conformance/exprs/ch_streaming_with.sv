module streaming_with_m;
  byte arr[] = '{1, 2, 3, 4}; int n = 2; logic [31:0] v; bit [7:0] q[$]; byte oa[4];
  initial begin
    v = {<< byte {arr with [0 +: 2]}};
    v = {>> {arr with [1:2]}};
    {<< 8 {oa}} = v;
    q = {>> byte {v}};
    v = {<< 16 {v}};
    {>> {v}} = {<< {8'h1, 8'h2, 16'h3}};
  end
endmodule
