use work.late_pkg.all;

entity top is
  port (a : in integer; b : in bit; y : out integer; z : out bit);
end entity;

architecture rtl of top is
begin
  u_core : entity work.core(rtl) port map (a => a, y => y);
  u_wrap : entity work.wrap port map (a => b, y => z);
  u_mid : entity work.mid port map (a => b, y => open);
end architecture;
