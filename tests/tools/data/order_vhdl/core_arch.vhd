use work.pkg_b.all;

architecture rtl of core is
begin
  y <= twice(a);
end architecture;
