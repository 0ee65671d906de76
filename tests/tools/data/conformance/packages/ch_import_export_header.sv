package import_export_header_p1; typedef int t; int v; function int f(); return 1; endfunction endpackage
package import_export_header_p2; import import_export_header_p1::*; export import_export_header_p1::*; int w; endpackage
package import_export_header_p3; import import_export_header_p1::t; export import_export_header_p1::t; endpackage
module import_export_header_m import import_export_header_p1::*; #(parameter t P = 1) (input t a);
  import import_export_header_p2::w;
  int z = import_export_header_p1::v + w + f();
  import_export_header_p3::t q;
endmodule
