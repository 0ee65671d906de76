// Covergroup checks: formals, sample arguments, repeated options, crosses and bins.
module coverage(input clk);
  int a, b;
  int arr[4];
  covergroup one_item @(posedge clk);
    x: cross a;
  endgroup
  covergroup out_formal(output int o) @(posedge clk);
    coverpoint a;
  endgroup
  covergroup out_sample with function sample(output int s);
    coverpoint a;
  endgroup
  covergroup in_sample with function sample(int s);
    coverpoint a { bins low = {[0:s]}; }
    coverpoint b iff (s > 0);
  endgroup
  covergroup options @(posedge clk);
    cp: coverpoint a { option.weight = 2; option.weight = 3; type_option.weight = 1; }
    option.comment = "first";
    option.comment = "second";
  endgroup
  covergroup crosses @(posedge clk);
    cpa: coverpoint a;
    cpb: coverpoint b;
    ab: cross cpa, cpb;
    twice: cross a, a;
    of_cross: cross ab, cpa;
    indexed: cross arr[0], a;
  endgroup
  covergroup bins_rules @(posedge clk);
    coverpoint a {
      wildcard bins d = default;
      ignore_bins e = default;
      bins seq[] = default sequence;
      bins fixed[3] = (1 => 2);
      bins goto[] = (1 [-> 2]);
      bins fine[] = (1 => 2), (2 => 3);
    }
  endgroup
endmodule
